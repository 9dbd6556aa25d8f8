import QtQuick

// Stand-in for the list of cloud regions until the real-time tab lands: no
// regions yet, and the lookup its users call, which then finds none.
ListModel {
    objectName: "AmazonServersListModelStandin"

    function find(endpoint) {
        for (let i = 0; i < count; ++i) {
            if (get(i).AWSEndpoint === endpoint)
                return get(i)
        }
        return undefined
    }
}
